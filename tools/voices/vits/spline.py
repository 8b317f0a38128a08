"""Monotonic rational-quadratic splines with linear tails (Durkan et al., 2019).

Inside [-bound, bound] the map is a spline through K bins whose widths, heights and inner knot
derivatives come from unnormalized network outputs; outside it is the identity, so the knot
derivatives at both ends are pinned to 1.
"""
import math

import torch
import torch.nn.functional as F

MIN_BIN_WIDTH = 1e-3
MIN_BIN_HEIGHT = 1e-3
MIN_DERIVATIVE = 1e-3


def _knots(unnormalized, bound, minimum):
    """Bin sizes -> (knot positions [..., K+1] spanning [-bound, bound], bin sizes [..., K])."""
    bins = unnormalized.size(-1)
    sizes = minimum + (1.0 - minimum * bins) * torch.softmax(unnormalized, dim=-1)
    inner = 2.0 * bound * torch.cumsum(sizes, dim=-1)[..., :-1] - bound
    # End knots are set exactly so a value at +-bound always lands in a bin.
    lo = torch.full_like(inner[..., :1], -bound)
    hi = torch.full_like(inner[..., :1], bound)
    knots = torch.cat([lo, inner, hi], dim=-1)
    return knots, knots[..., 1:] - knots[..., :-1]


def _pick(values, index):
    return torch.gather(values, -1, index)[..., 0]


def _spline(x, widths, heights, derivatives, inverse, bound):
    """The spline on values that are all inside the interval; shapes [M] and [M, K(-1)]."""
    x_knots, bin_widths = _knots(widths, bound, MIN_BIN_WIDTH)
    y_knots, bin_heights = _knots(heights, bound, MIN_BIN_HEIGHT)
    edge = math.log(math.exp(1.0 - MIN_DERIVATIVE) - 1.0)
    slopes = MIN_DERIVATIVE + F.softplus(F.pad(derivatives, [1, 1], value=edge))

    # Bin search by counting knots at or below x; the top knot is nudged up so x == bound
    # falls in the last bin.
    knots = y_knots if inverse else x_knots
    knots = torch.cat([knots[..., :-1], knots[..., -1:] + 1e-6], dim=-1)
    index = torch.sum(x.unsqueeze(-1) >= knots, dim=-1, keepdim=True) - 1

    x0 = _pick(x_knots, index)
    w = _pick(bin_widths, index)
    y0 = _pick(y_knots, index)
    h = _pick(bin_heights, index)
    d0 = _pick(slopes, index)
    d1 = _pick(slopes[..., 1:], index)
    s = h / w
    bend = d0 + d1 - 2.0 * s

    if inverse:
        dy = x - y0
        a = h * (s - d0) + dy * bend
        b = h * d0 - dy * bend
        c = -s * dy
        # The root that keeps xi in [0, 1], written to avoid cancellation when a ~ 0.
        disc = torch.clamp(b * b - 4.0 * a * c, min=0.0)
        xi = 2.0 * c / (-b - torch.sqrt(disc))
        return x0 + xi * w
    xi = (x - x0) / w
    t = xi * (1.0 - xi)
    return y0 + h * (s * xi * xi + d0 * t) / (s + bend * t)


def rational_quadratic(x, widths, heights, derivatives, inverse=False, bound=5.0):
    """x [...]; widths, heights [..., K]; derivatives [..., K-1]. Returns the same shape as x."""
    inside = (x >= -bound) & (x <= bound)
    y = x.clone()
    y[inside] = _spline(x[inside], widths[inside, :], heights[inside, :],
                        derivatives[inside, :], inverse, bound)
    return y
