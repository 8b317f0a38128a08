"""Checks for the synthesizer parts whose mistakes would still export and run."""
import os
import sys
import unittest

import torch

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from vits.attention import (RelativeSelfAttention, absolute_to_relative,  # noqa: E402
                            relative_to_absolute, windowed_table)
from vits.spline import rational_quadratic  # noqa: E402
from vits.synthesizer import alignment_path  # noqa: E402


class RelativePositionTest(unittest.TestCase):
    LENGTHS = (1, 2, 5, 9)

    def test_skews_move_offsets_between_layouts(self):
        torch.manual_seed(0)
        for n in self.LENGTHS:
            rel = torch.randn(2, 3, n, 2 * n - 1)
            absolute = relative_to_absolute(rel)
            ab = torch.randn(2, 3, n, n)
            back = absolute_to_relative(ab)
            for i in range(n):
                for j in range(n):
                    self.assertEqual(absolute[..., i, j].tolist(),
                                     rel[..., i, j - i + n - 1].tolist())
                for k in range(2 * n - 1):
                    j = k + i - (n - 1)
                    want = ab[..., i, j] if 0 <= j < n else torch.zeros(2, 3)
                    self.assertEqual(back[..., i, k].tolist(), want.tolist(), (n, i, k))

    def test_attention_matches_direct_sum_over_window(self):
        torch.manual_seed(1)
        window = 2
        attn = RelativeSelfAttention(channels=8, heads=2, window=window).eval()
        for n in self.LENGTHS:
            x = torch.randn(1, 8, n)
            mask = torch.ones(1, 1, n, n)
            with torch.no_grad():
                got = attn(x, mask)
                q = attn._split_heads(attn.query(x)) / 2.0
                k = attn._split_heads(attn.key(x))
                v = attn._split_heads(attn.value(x))
                scores = torch.zeros(1, 2, n, n)
                for i in range(n):
                    for j in range(n):
                        scores[..., i, j] = (q[..., i, :] * k[..., j, :]).sum(-1)
                        if abs(j - i) <= window:
                            rel = attn.rel_keys[j - i + window]
                            scores[..., i, j] += (q[..., i, :] * rel).sum(-1)
                p = torch.softmax(scores, -1)
                y = torch.zeros(1, 2, n, 4)
                for i in range(n):
                    for j in range(n):
                        value = v[..., j, :]
                        if abs(j - i) <= window:
                            value = value + attn.rel_values[j - i + window]
                        y[..., i, :] += p[..., i, j:j + 1] * value
                want = attn.out(y.transpose(2, 3).reshape(1, 8, n))
            torch.testing.assert_close(got, want, atol=1e-5, rtol=1e-5)

    def test_windowed_table_is_zero_beyond_window(self):
        table = torch.arange(1.0, 6.0).unsqueeze(1)  # offsets -2..2
        self.assertEqual(windowed_table(table, 1, 2).flatten().tolist(), [3.0])
        self.assertEqual(windowed_table(table, 4, 2).flatten().tolist(),
                         [0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 0.0])


class SplineTest(unittest.TestCase):
    def test_inverse_undoes_forward_and_tails_are_identity(self):
        torch.manual_seed(2)
        bins, bound = 10, 5.0
        # Double precision: flat bins make the float32 inverse lose ~1e-3, which says
        # nothing about the formulas.
        x = torch.cat([torch.linspace(-7.0, 7.0, 57), torch.tensor([-bound, bound])]).double()
        widths = torch.randn(x.numel(), bins).double() * 2
        heights = torch.randn(x.numel(), bins).double() * 2
        derivs = torch.randn(x.numel(), bins - 1).double()
        y = rational_quadratic(x, widths, heights, derivs, inverse=False, bound=bound)
        back = rational_quadratic(y, widths, heights, derivs, inverse=True, bound=bound)
        torch.testing.assert_close(back, x, atol=1e-9, rtol=0)
        outside = x.abs() > bound
        self.assertEqual(y[outside].tolist(), x[outside].tolist())
        self.assertTrue((y.abs() <= bound + 1e-5)[~outside].all())
        # Same parameters everywhere: the map must be increasing.
        same = rational_quadratic(x, widths[:1].expand_as(widths), heights[:1].expand_as(heights),
                                  derivs[:1].expand_as(derivs), bound=bound)
        self.assertTrue((same[1:57] > same[:56]).all())


class AlignmentTest(unittest.TestCase):
    def test_each_frame_belongs_to_its_phoneme(self):
        durations = torch.tensor([[[2.0, 1.0, 3.0, 0.0]]])
        x_mask = torch.tensor([[[1.0, 1.0, 1.0, 0.0]]])
        y_mask = torch.ones(1, 1, 7)  # one frame past the last phoneme
        path = alignment_path(durations, x_mask.unsqueeze(2) * y_mask.unsqueeze(-1))
        owner = [row.index(1.0) if 1.0 in row else None for row in path[0, 0].tolist()]
        self.assertEqual(owner, [0, 0, 1, 2, 2, 2, None])
        self.assertEqual(path.sum().item(), 6.0)


if __name__ == "__main__":
    unittest.main()
