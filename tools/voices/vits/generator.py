"""HiFi-GAN generator: transposed-convolution upsampling, each stage followed by the average
of residual blocks with different kernels and dilations (multi-receptive-field fusion)."""
import torch
from torch import nn
import torch.nn.functional as F

from .common import same_padding

LRELU_SLOPE = 0.1


class ResBlock(nn.Module):
    def __init__(self, channels, kernel, dilations):
        super().__init__()
        self.dilated = nn.ModuleList(
            [nn.Conv1d(channels, channels, kernel, dilation=d, padding=same_padding(kernel, d))
             for d in dilations])
        self.plain = nn.ModuleList(
            [nn.Conv1d(channels, channels, kernel, padding=same_padding(kernel))
             for _ in dilations])

    def forward(self, x):
        for c1, c2 in zip(self.dilated, self.plain):
            y = c1(F.leaky_relu(x, LRELU_SLOPE))
            y = c2(F.leaky_relu(y, LRELU_SLOPE))
            x = x + y
        return x


class Generator(nn.Module):
    def __init__(self, in_channels, initial_channels, rates, kernels, res_kernels,
                 res_dilations, speaker_channels=0):
        super().__init__()
        for rate, kernel in zip(rates, kernels):
            assert (kernel - rate) % 2 == 0, "kernel - rate must be even for exact upsampling"
        self.pre = nn.Conv1d(in_channels, initial_channels, 7, padding=3)
        self.speaker = nn.Conv1d(speaker_channels, initial_channels, 1) if speaker_channels else None
        self.ups = nn.ModuleList()
        self.blocks = nn.ModuleList()
        channels = initial_channels
        for rate, kernel in zip(rates, kernels):
            self.ups.append(nn.ConvTranspose1d(channels, channels // 2, kernel, rate,
                                               padding=(kernel - rate) // 2))
            channels //= 2
            self.blocks.append(nn.ModuleList(
                [ResBlock(channels, k, d) for k, d in zip(res_kernels, res_dilations)]))
        self.post = nn.Conv1d(channels, 1, 7, padding=3, bias=False)

    def forward(self, x, g=None):
        """x [B, C, F] latent frames -> [B, 1, F * prod(rates)] audio in (-1, 1)."""
        x = self.pre(x)
        if g is not None:
            x = x + self.speaker(g)
        for up, blocks in zip(self.ups, self.blocks):
            x = up(F.leaky_relu(x, LRELU_SLOPE))
            y = None
            for block in blocks:
                y = block(x) if y is None else y + block(x)
            x = y / len(blocks)
        x = self.post(F.leaky_relu(x))
        return torch.tanh(x)
