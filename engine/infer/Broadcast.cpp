/*
 * Computes the common shape of two inputs and the element strides that walk an input in that
 * shape.
 */
#include "engine/infer/Broadcast.h"

namespace engine::infer::detail {

Shape BroadcastShapes(const Shape& a, const Shape& b) {
    std::size_t rank = std::max(a.size(), b.size());
    Shape out(rank);
    for (std::size_t i = 0; i < rank; ++i) {
        // Shapes line up at their last dim and missing leading dims count as 1: {3,1} with {2,1,4}
        // gives {2,3,4}.
        std::int64_t da = i < rank - a.size() ? 1 : a[i - (rank - a.size())];
        std::int64_t db = i < rank - b.size() ? 1 : b[i - (rank - b.size())];
        if (da != db && da != 1 && db != 1)
            Fail(Str("shapes ", ShapeToString(a), " and ", ShapeToString(b), " do not broadcast"));
        out[i] = da == 1 ? db : da;
    }
    return out;
}

std::vector<std::int64_t> BroadcastStrides(const Shape& in, const Shape& out) {
    std::vector<std::int64_t> s(out.size(), 0);
    std::size_t lead = out.size() - in.size();
    std::int64_t acc = 1;
    for (std::size_t i = in.size(); i-- > 0;) {
        // For {3,1} seen in {2,3,4} the strides are {0,1,0}. The rank of out must be at least that
        // of in.
        s[lead + i] = in[i] == 1 ? 0 : acc;
        acc *= in[i];
    }
    return s;
}

}  // namespace engine::infer::detail
