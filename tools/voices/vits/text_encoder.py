"""Phoneme ids -> hidden states and the prior's mean and log-scale per phoneme."""
import math

import torch
from torch import nn

from .attention import RelativeSelfAttention
from .common import ChannelLayerNorm, same_padding, sequence_mask


class FeedForward(nn.Module):
    def __init__(self, channels, filter_channels, kernel):
        super().__init__()
        self.conv1 = nn.Conv1d(channels, filter_channels, kernel, padding=same_padding(kernel))
        self.conv2 = nn.Conv1d(filter_channels, channels, kernel, padding=same_padding(kernel))

    def forward(self, x, mask):
        x = torch.relu(self.conv1(x * mask))
        return self.conv2(x * mask) * mask


class TransformerEncoder(nn.Module):
    def __init__(self, channels, filter_channels, heads, layers, kernel, window):
        super().__init__()
        self.attention = nn.ModuleList(
            [RelativeSelfAttention(channels, heads, window) for _ in range(layers)])
        self.norm1 = nn.ModuleList([ChannelLayerNorm(channels) for _ in range(layers)])
        self.ffn = nn.ModuleList(
            [FeedForward(channels, filter_channels, kernel) for _ in range(layers)])
        self.norm2 = nn.ModuleList([ChannelLayerNorm(channels) for _ in range(layers)])

    def forward(self, x, mask):
        attn_mask = mask.unsqueeze(2) * mask.unsqueeze(-1)
        x = x * mask
        for attn, norm1, ffn, norm2 in zip(self.attention, self.norm1, self.ffn, self.norm2):
            x = norm1(x + attn(x, attn_mask))
            x = norm2(x + ffn(x, mask))
        return x * mask


class TextEncoder(nn.Module):
    def __init__(self, vocab, out_channels, hidden, filter_channels, heads, layers, kernel,
                 window):
        super().__init__()
        self.hidden = hidden
        self.out_channels = out_channels
        self.embedding = nn.Embedding(vocab, hidden)
        nn.init.normal_(self.embedding.weight, 0.0, hidden ** -0.5)
        self.encoder = TransformerEncoder(hidden, filter_channels, heads, layers, kernel, window)
        self.proj = nn.Conv1d(hidden, 2 * out_channels, 1)

    def forward(self, ids, lengths):
        """ids [B, N] int64, lengths [B] -> (h [B, H, N], mean, log_scale [B, C, N], mask)."""
        x = self.embedding(ids) * math.sqrt(self.hidden)
        x = x.transpose(1, 2)
        mask = sequence_mask(lengths, x.size(2)).unsqueeze(1).to(x.dtype)
        x = self.encoder(x, mask)
        stats = self.proj(x) * mask
        mean, log_scale = torch.split(stats, self.out_channels, dim=1)
        return x, mean, log_scale, mask
