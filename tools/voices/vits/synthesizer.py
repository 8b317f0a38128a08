"""The whole synthesizer: phoneme ids -> audio, with the inputs and output of a Piper voice."""
import math
from dataclasses import dataclass

import torch
from torch import nn
import torch.nn.functional as F

from .common import sequence_mask
from .duration import StochasticDurationPredictor
from .flow import FlowDecoder
from .generator import Generator
from .text_encoder import TextEncoder


@dataclass(frozen=True)
class VoiceShape:
    vocab: int
    hidden: int
    filter: int
    heads: int
    layers: int
    latent: int
    duration_filter: int
    flow_hidden: int
    flow_layers: int
    flows: int
    up_initial: int
    up_rates: tuple
    up_kernels: tuple
    res_kernels: tuple
    res_dilations: tuple
    sample_rate: int
    # Mean frames per phoneme that calibrate() aims the duration predictor at.
    frames_per_phoneme: float
    kernel: int = 3
    window: int = 4
    flow_kernel: int = 5
    duration_flows: int = 4
    speakers: int = 1
    speaker_channels: int = 0

    @property
    def hop(self):
        return math.prod(self.up_rates)


SHAPES = {
    # Every block of the medium shape, narrowed until the ONNX file is a few hundred kB.
    "tiny": VoiceShape(vocab=64, hidden=16, filter=32, heads=2, layers=2, latent=8,
                       duration_filter=16, flow_hidden=16, flow_layers=2, flows=2,
                       up_initial=32, up_rates=(4, 2, 2), up_kernels=(8, 4, 4),
                       res_kernels=(3, 5, 7), res_dilations=((1, 3, 5),) * 3,
                       sample_rate=16000, frames_per_phoneme=3.0, duration_flows=2),
    # The shape of a medium-quality Piper voice: hop 256 at 22050 Hz.
    "medium": VoiceShape(vocab=256, hidden=192, filter=768, heads=2, layers=6, latent=192,
                         duration_filter=192, flow_hidden=192, flow_layers=4, flows=4,
                         up_initial=256, up_rates=(8, 8, 4), up_kernels=(16, 16, 8),
                         res_kernels=(3, 7, 11), res_dilations=((1, 3, 5),) * 3,
                         sample_rate=22050, frames_per_phoneme=5.5),
}


def alignment_path(durations, mask):
    """durations [B, 1, N] whole frames; mask [B, 1, F, N] -> hard monotonic path [B, 1, F, N].

    Phoneme n covers frames [cum[n-1], cum[n]): a frame mask per phoneme built from the
    cumulative durations, minus the previous phoneme's.
    """
    b, _, frames, n = mask.size()
    ends = torch.cumsum(durations, dim=-1).reshape(b * n)
    path = sequence_mask(ends, frames).to(mask.dtype).reshape(b, n, frames)
    path = path - F.pad(path, [0, 0, 1, 0])[:, :-1, :]
    return path.unsqueeze(1).transpose(2, 3) * mask


class Synthesizer(nn.Module):
    def __init__(self, shape: VoiceShape):
        super().__init__()
        self.shape = shape
        s = shape
        gin = s.speaker_channels if s.speakers > 1 else 0
        self.speaker = nn.Embedding(s.speakers, gin) if gin else None
        self.text = TextEncoder(s.vocab, s.latent, s.hidden, s.filter, s.heads, s.layers,
                                s.kernel, s.window)
        self.durations = StochasticDurationPredictor(s.hidden, s.duration_filter, s.kernel,
                                                     s.duration_flows, speaker_channels=gin)
        self.flow = FlowDecoder(s.latent, s.flow_hidden, s.flow_kernel, 1, s.flow_layers,
                                s.flows, speaker_channels=gin)
        self.decoder = Generator(s.latent, s.up_initial, s.up_rates, s.up_kernels,
                                 s.res_kernels, s.res_dilations, speaker_channels=gin)

    def log_durations(self, ids, lengths, noise_width, sid=None):
        g = self.speaker(sid).unsqueeze(-1) if self.speaker is not None else None
        h, mean, log_scale, x_mask = self.text(ids, lengths)
        return self.durations(h, x_mask, noise_width, g), (h, mean, log_scale, x_mask, g)

    def forward(self, input, input_lengths, scales, sid=None):
        """input [1, N] int64 ids, input_lengths [1], scales [3] = (noise, length, noise
        width), sid [1] for a multi-speaker voice -> audio [1, 1, 1, T], T = frames * hop."""
        noise_scale, length_scale, noise_width = scales[0], scales[1], scales[2]
        log_w, (_, mean, log_scale, x_mask, g) = self.log_durations(
            input, input_lengths, noise_width, sid)
        w = torch.ceil(torch.exp(log_w) * x_mask * length_scale)
        frames = torch.clamp_min(torch.sum(w, [1, 2]), 1).long()
        y_mask = sequence_mask(frames, frames.max()).unsqueeze(1).to(x_mask.dtype)
        path = alignment_path(w, x_mask.unsqueeze(2) * y_mask.unsqueeze(-1)).squeeze(1)

        # Expand each phoneme's prior to its frames and sample it.
        mean = torch.matmul(path, mean.transpose(1, 2)).transpose(1, 2)
        log_scale = torch.matmul(path, log_scale.transpose(1, 2)).transpose(1, 2)
        z = mean + torch.randn_like(mean) * torch.exp(log_scale) * noise_scale

        z = self.flow.reverse(z, y_mask, g)
        audio = self.decoder(z * y_mask, g)
        return audio.unsqueeze(1)


def calibrate(model: Synthesizer, ids, amplitude=0.35, log_duration_spread=0.35):
    """Aims random weights at speech-like output on a calibration sentence.

    Sets the duration flow's final affine so log durations at noise width 0.8 have mean
    log(frames_per_phoneme) and the given spread, then makes the generator's last
    convolution DC-free and scales it so the pre-tanh signal has the given RMS (clear of both
    silence and saturation).
    """
    lengths = torch.tensor([ids.size(1)], dtype=torch.long)
    affine = model.durations.flows[0]
    with torch.no_grad():
        affine.shift.zero_()
        affine.log_scale.zero_()
        # Aimed at the standard noise width, the setting a game plays voices with.
        raw = torch.cat([model.log_durations(ids, lengths, torch.tensor(0.8), sid_for(model))[0]
                         for _ in range(8)])
        scale = raw.std().item() / log_duration_spread
        affine.log_scale[0, 0] = math.log(scale)
        affine.shift[0, 0] = raw.mean().item() - scale * math.log(model.shape.frames_per_phoneme)

        # Taps that sum to zero for every channel block DC, which random features carry a lot
        # of and which would push tanh into saturation.
        post = model.decoder.post.weight
        post.sub_(post.mean(dim=-1, keepdim=True))
        captured = []
        hook = model.decoder.post.register_forward_hook(lambda m, i, o: captured.append(o))
        model(ids, lengths, torch.tensor([0.0, 1.0, 0.0]), sid_for(model))
        hook.remove()
        post.mul_(amplitude / captured[0].pow(2).mean().sqrt().item())


def sid_for(model):
    return torch.zeros(1, dtype=torch.long) if model.speaker is not None else None


def build_voice(name, seed, speakers=1):
    """The seeded random voice of the given shape, calibrated; same seed, same weights."""
    shape = SHAPES[name]
    if speakers > 1:
        shape = VoiceShape(**{**shape.__dict__, "speakers": speakers,
                              "speaker_channels": max(8, shape.hidden // 2)})
    torch.manual_seed(seed)
    model = Synthesizer(shape).eval()
    generator = torch.Generator().manual_seed(seed + 1)
    calibration = torch.randint(1, shape.vocab, (1, 40), generator=generator)
    calibrate(model, calibration)
    return model
