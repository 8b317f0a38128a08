"""Multi-head self-attention with windowed relative positions (Shaw et al., 2018).

Relative keys and values are learned for offsets -window..window; farther pairs get no
relative term. The relative scores are moved between the [L, 2L-1] "relative" layout and the
[L, L] "absolute" layout by the pad-flatten-reshape skew (Huang et al., 2018), so the graph
needs only Pad, Reshape and Slice with sizes computed from the input length.
"""
import math

import torch
from torch import nn
import torch.nn.functional as F


def windowed_table(table, length, window):
    """[2w+1, D] embeddings for offsets -w..w -> [2L-1, D] for offsets -(L-1)..(L-1).

    Padding by L-1 on both sides always suffices and is never negative, so there is no
    data-dependent branch to trip up tracing; rows beyond the window are zero.
    """
    padded = F.pad(table, [0, 0, length - 1, length - 1])
    return padded[window:window + 2 * length - 1]


def relative_to_absolute(x):
    """[B, H, L, 2L-1] indexed by offset (j - i + L - 1) -> [B, H, L, L] indexed by j."""
    b, h, length, _ = x.size()
    x = F.pad(x, [0, 1])
    x = x.reshape(b, h, 2 * length * length)
    x = F.pad(x, [0, length - 1])
    x = x.reshape(b, h, length + 1, 2 * length - 1)
    return x[:, :, :length, length - 1:]


def absolute_to_relative(x):
    """[B, H, L, L] indexed by j -> [B, H, L, 2L-1] indexed by offset (j - i + L - 1)."""
    b, h, length, _ = x.size()
    x = F.pad(x, [0, length - 1])
    x = x.reshape(b, h, length * (2 * length - 1))
    x = F.pad(x, [length, 0])
    x = x.reshape(b, h, length, 2 * length)
    return x[:, :, :, 1:]


class RelativeSelfAttention(nn.Module):
    def __init__(self, channels, heads, window):
        super().__init__()
        assert channels % heads == 0, "channels must split evenly across heads"
        self.heads = heads
        self.window = window
        self.head_channels = channels // heads
        self.query = nn.Conv1d(channels, channels, 1)
        self.key = nn.Conv1d(channels, channels, 1)
        self.value = nn.Conv1d(channels, channels, 1)
        self.out = nn.Conv1d(channels, channels, 1)
        std = self.head_channels ** -0.5
        # One table for all heads.
        self.rel_keys = nn.Parameter(torch.randn(2 * window + 1, self.head_channels) * std)
        self.rel_values = nn.Parameter(torch.randn(2 * window + 1, self.head_channels) * std)
        nn.init.xavier_uniform_(self.query.weight)
        nn.init.xavier_uniform_(self.key.weight)
        nn.init.xavier_uniform_(self.value.weight)

    def _split_heads(self, x):
        b, c, length = x.size()
        return x.reshape(b, self.heads, self.head_channels, length).transpose(2, 3)

    def forward(self, x, attn_mask):
        """x [B, C, L]; attn_mask [B, 1, L, L] with 1 where a query may see a key."""
        b, c, length = x.size()
        q = self._split_heads(self.query(x)) / math.sqrt(self.head_channels)
        k = self._split_heads(self.key(x))
        v = self._split_heads(self.value(x))

        scores = torch.matmul(q, k.transpose(-2, -1))
        rel_k = windowed_table(self.rel_keys, length, self.window)
        scores = scores + relative_to_absolute(torch.matmul(q, rel_k.transpose(0, 1)))
        scores = scores.masked_fill(attn_mask == 0, -1e4)
        weights = torch.softmax(scores, dim=-1)

        rel_v = windowed_table(self.rel_values, length, self.window)
        y = torch.matmul(weights, v) + torch.matmul(absolute_to_relative(weights), rel_v)
        y = y.transpose(2, 3).reshape(b, c, length)
        return self.out(y)
