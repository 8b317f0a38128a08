"""Small pieces shared by every block of the synthesizer."""
import torch
from torch import nn


def sequence_mask(lengths, max_length):
    """[B] lengths -> [B, max_length] bool, true inside each sequence.

    max_length may be a traced size or 0-d tensor so the exported graph keeps it dynamic.
    """
    positions = torch.arange(max_length, dtype=lengths.dtype, device=lengths.device)
    return positions.unsqueeze(0) < lengths.unsqueeze(1)


class ChannelLayerNorm(nn.Module):
    """Layer norm over the channel axis of a [B, C, T] tensor."""

    def __init__(self, channels, eps=1e-5):
        super().__init__()
        self.eps = eps
        self.gamma = nn.Parameter(torch.ones(channels))
        self.beta = nn.Parameter(torch.zeros(channels))

    def forward(self, x):
        x = x.transpose(1, -1)
        # Written out rather than F.layer_norm: opset 15 has no LayerNormalization, and the
        # exporter's own decomposition is the same handful of elementwise ops anyway.
        mean = x.mean(-1, keepdim=True)
        var = (x - mean).pow(2).mean(-1, keepdim=True)
        x = (x - mean) / torch.sqrt(var + self.eps) * self.gamma + self.beta
        return x.transpose(1, -1)


def same_padding(kernel, dilation=1):
    return (kernel * dilation - dilation) // 2


def scale_parameters(module, factor):
    with torch.no_grad():
        for p in module.parameters():
            p.mul_(factor)


