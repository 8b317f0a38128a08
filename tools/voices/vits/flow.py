"""Flow decoder: mean-only affine couplings with WaveNet-style gated dilated convolutions,
alternated with channel flips. Synthesis runs the flows in reverse, from prior to latent."""
import torch
from torch import nn

from .common import same_padding


class WaveNet(nn.Module):
    def __init__(self, hidden, kernel, dilation_rate, layers, speaker_channels=0):
        super().__init__()
        self.hidden = hidden
        self.layers = layers
        self.in_layers = nn.ModuleList()
        self.res_skip = nn.ModuleList()
        for i in range(layers):
            dilation = dilation_rate ** i
            self.in_layers.append(nn.Conv1d(hidden, 2 * hidden, kernel, dilation=dilation,
                                            padding=same_padding(kernel, dilation)))
            # The last layer only feeds the skip sum.
            out = 2 * hidden if i < layers - 1 else hidden
            self.res_skip.append(nn.Conv1d(hidden, out, 1))
        self.speaker = (nn.Conv1d(speaker_channels, 2 * hidden * layers, 1)
                        if speaker_channels else None)

    def forward(self, x, mask, g=None):
        cond = self.speaker(g) if g is not None else None
        skip = None
        for i, (inp, rs) in enumerate(zip(self.in_layers, self.res_skip)):
            h = inp(x)
            if cond is not None:
                h = h + cond[:, 2 * self.hidden * i:2 * self.hidden * (i + 1), :]
            a, b = torch.split(h, self.hidden, dim=1)
            h = rs(torch.tanh(a) * torch.sigmoid(b))
            if i < self.layers - 1:
                x = (x + h[:, :self.hidden, :]) * mask
                h = h[:, self.hidden:, :]
            skip = h if skip is None else skip + h
        return skip * mask


class MeanCoupling(nn.Module):
    def __init__(self, channels, hidden, kernel, dilation_rate, layers, speaker_channels=0):
        super().__init__()
        self.half = channels // 2
        self.pre = nn.Conv1d(self.half, hidden, 1)
        self.net = WaveNet(hidden, kernel, dilation_rate, layers, speaker_channels)
        self.post = nn.Conv1d(hidden, self.half, 1)

    def reverse(self, x, mask, g=None):
        x0, x1 = torch.split(x, [self.half, self.half], dim=1)
        h = self.net(self.pre(x0) * mask, mask, g)
        shift = self.post(h) * mask
        return torch.cat([x0, (x1 - shift) * mask], dim=1)


class FlowDecoder(nn.Module):
    def __init__(self, channels, hidden, kernel, dilation_rate, layers, flows=4,
                 speaker_channels=0):
        super().__init__()
        self.couplings = nn.ModuleList(
            [MeanCoupling(channels, hidden, kernel, dilation_rate, layers, speaker_channels)
             for _ in range(flows)])

    def reverse(self, x, mask, g=None):
        # Forward order is coupling, flip, coupling, flip...; reverse undoes them backwards.
        for coupling in reversed(self.couplings):
            x = torch.flip(x, [1])
            x = coupling.reverse(x, mask, g)
        return x
