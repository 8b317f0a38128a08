"""Stochastic duration predictor: a normalizing flow over (log-duration, helper) pairs per
phoneme, conditioned on the text encoder's hidden states. Inference draws noise scaled by the
noise width and runs the flows in reverse."""
import math

import torch
from torch import nn
import torch.nn.functional as F

from .common import ChannelLayerNorm, same_padding
from .spline import rational_quadratic


class DilatedSeparableConvs(nn.Module):
    """Depthwise dilated convolutions (dilation kernel**i) each followed by a 1x1 mix."""

    def __init__(self, channels, kernel, layers):
        super().__init__()
        self.depthwise = nn.ModuleList()
        self.pointwise = nn.ModuleList()
        self.norm1 = nn.ModuleList()
        self.norm2 = nn.ModuleList()
        for i in range(layers):
            dilation = kernel ** i
            self.depthwise.append(nn.Conv1d(channels, channels, kernel, groups=channels,
                                            dilation=dilation,
                                            padding=same_padding(kernel, dilation)))
            self.pointwise.append(nn.Conv1d(channels, channels, 1))
            self.norm1.append(ChannelLayerNorm(channels))
            self.norm2.append(ChannelLayerNorm(channels))

    def forward(self, x, mask, cond=None):
        if cond is not None:
            x = x + cond
        for dw, pw, n1, n2 in zip(self.depthwise, self.pointwise, self.norm1, self.norm2):
            y = F.gelu(n1(dw(x * mask)))
            y = F.gelu(n2(pw(y)))
            x = x + y
        return x * mask


class ElementwiseAffine(nn.Module):
    def __init__(self, channels):
        super().__init__()
        self.shift = nn.Parameter(torch.zeros(channels, 1))
        self.log_scale = nn.Parameter(torch.zeros(channels, 1))

    def reverse(self, x, mask, cond):
        return (x - self.shift) * torch.exp(-self.log_scale) * mask


class Flip(nn.Module):
    def reverse(self, x, mask, cond):
        return torch.flip(x, [1])


class SplineCoupling(nn.Module):
    """Transforms the second half of the channels by a spline whose bins are predicted from
    the first half and the conditioning."""

    def __init__(self, channels, filter_channels, kernel, layers, bins=10, bound=5.0):
        super().__init__()
        self.half = channels // 2
        self.bins = bins
        self.bound = bound
        self.filter_channels = filter_channels
        self.pre = nn.Conv1d(self.half, filter_channels, 1)
        self.convs = DilatedSeparableConvs(filter_channels, kernel, layers)
        self.proj = nn.Conv1d(filter_channels, self.half * (3 * bins - 1), 1)

    def reverse(self, x, mask, cond):
        x0, x1 = torch.split(x, [self.half, self.half], dim=1)
        h = self.convs(self.pre(x0), mask, cond)
        h = self.proj(h) * mask
        b, c, t = x0.size()
        h = h.reshape(b, c, 3 * self.bins - 1, t).permute(0, 1, 3, 2)
        norm = math.sqrt(self.filter_channels)
        widths = h[..., :self.bins] / norm
        heights = h[..., self.bins:2 * self.bins] / norm
        derivatives = h[..., 2 * self.bins:]
        x1 = rational_quadratic(x1, widths, heights, derivatives, inverse=True, bound=self.bound)
        return torch.cat([x0, x1], dim=1) * mask


class StochasticDurationPredictor(nn.Module):
    def __init__(self, in_channels, filter_channels, kernel, flows=4, speaker_channels=0):
        super().__init__()
        self.pre = nn.Conv1d(in_channels, filter_channels, 1)
        self.convs = DilatedSeparableConvs(filter_channels, kernel, 3)
        self.proj = nn.Conv1d(filter_channels, filter_channels, 1)
        self.speaker = nn.Conv1d(speaker_channels, filter_channels, 1) if speaker_channels else None
        self.flows = nn.ModuleList([ElementwiseAffine(2)])
        for _ in range(flows):
            self.flows.append(SplineCoupling(2, filter_channels, kernel, 3))
            self.flows.append(Flip())

    def forward(self, x, mask, noise_width, g=None):
        """x [B, H, N] (text hidden states) -> log durations [B, 1, N]."""
        x = self.pre(x)
        if g is not None:
            x = x + self.speaker(g)
        x = self.proj(self.convs(x, mask)) * mask
        z = torch.randn_like(x[:, :2, :]) * noise_width
        for flow in reversed(self.flows):
            z = flow.reverse(z, mask, x)
        return z[:, :1, :]
