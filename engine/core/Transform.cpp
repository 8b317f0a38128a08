/*
 * Works out world poses from local position, Euler angles and scale by walking up the parents on
 * each call. Nothing is cached, so a change to a parent shows at once in everything below it, at
 * the price of one matrix product per level. The parent and child links come from the owning
 * GameObject; a Transform stores only local values. World setters convert into the current
 * parent's space before storing.
 */
#include "engine/core/Transform.h"

#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// Scales first, then rotates, then translates, which is why each rotation column is multiplied by
// one scale component. With t = (5, 0, 0), 90 degrees about Z and s = (2, 1, 1), the point (1, 0,
// 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    float cx = std::cos(e.x * Mathf::Deg2Rad), sx = std::sin(e.x * Mathf::Deg2Rad);
    float cy = std::cos(e.y * Mathf::Deg2Rad), sy = std::sin(e.y * Mathf::Deg2Rad);
    float cz = std::cos(e.z * Mathf::Deg2Rad), sz = std::sin(e.z * Mathf::Deg2Rad);
    // R = Ry * Rx * Rz
    float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 m;
    m.m[0] = r00 * s.x; m.m[1] = r10 * s.x; m.m[2] = r20 * s.x; m.m[3] = 0;
    m.m[4] = r01 * s.y; m.m[5] = r11 * s.y; m.m[6] = r21 * s.y; m.m[7] = 0;
    m.m[8] = r02 * s.z; m.m[9] = r12 * s.z; m.m[10] = r22 * s.z; m.m[11] = 0;
    m.m[12] = t.x; m.m[13] = t.y; m.m[14] = t.z; m.m[15] = 1;
    return m;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            // Storage is column by column, so element (row, column) is at column * 4 + row. The
            // product applies o first and this matrix second.
            for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = v;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as fits directions and offsets.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    // A matrix that flattens space, such as one with a zero scale on an axis, has no inverse; the
    // identity is returned instead.
    if (std::fabs(det) < 1e-20f) return r;
    float inv = 1.f / det;
    // Transposed cofactors divided by the determinant.
    r.m[0] = (e * i - f * h) * inv; r.m[4] = (c * h - b * i) * inv; r.m[8] = (b * f - c * e) * inv;
    r.m[1] = (f * g - d * i) * inv; r.m[5] = (a * i - c * g) * inv; r.m[9] = (c * d - a * f) * inv;
    r.m[2] = (d * h - e * g) * inv; r.m[6] = (b * g - a * h) * inv; r.m[10] = (a * e - b * d) * inv;
    Vec3 t{m[12], m[13], m[14]};
    // From p' = R * p + t follows p = R^-1 * p' - R^-1 * t, so the new translation is the old one
    // put through the inverted 3x3 part and negated.
    Vec3 it = r.MultiplyVector(t);
    r.m[12] = -it.x; r.m[13] = -it.y; r.m[14] = -it.z;
    return r;
}

Mat4 Transform::localToWorld() const {
    Mat4 local = Mat4::TRS(localPosition_, localEuler_, localScale_);
    Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    // The local position is a point in the parent's space, so this object's own rotation and scale
    // play no part.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Transform* p = parent();
    return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vec3 world) {
    Transform* p = parent();
    // Undoes the sum in eulerAngles(): a world angle of 90 under a parent at 30 is stored as 60.
    localEuler_ = p ? world - p->eulerAngles() : world;
}

// Multiplies scales axis by axis up the chain and leaves rotation out of account.
Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parentObject();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Must be read before Reparent, because these values depend on the old parent chain.
    Vec3 pos = position(), euler = eulerAngles(), scale = lossyScale();
    owner_.Reparent(newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(pos);
        SetEulerAngles(euler);
        // A world scale of 2 under a parent scale of 4 is stored as 0.5. Where the parent's scale
        // is 0 the world value is kept, to avoid dividing by zero.
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z};
    }
}

int Transform::childCount() const { return int(owner_.children().size()); }

Transform& Transform::GetChild(int index) const {
    assert(index >= 0 && index < childCount() && "GetChild index out of range: check childCount()");
    return owner_.children()[size_t(index)]->transform();
}

// An empty path returns this transform. At each level the first child with the name is taken, and
// the search does not come back to try a later one of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (auto& child : cur->owner_.children())
            if (child->name() == name) { next = &child->transform(); break; }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const { return owner_.SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_.MoveToSiblingIndex(index); }
// The index is far beyond any real child count, so it stands for the end of the list.
void Transform::SetAsLastSibling() { owner_.MoveToSiblingIndex(1 << 30); }

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

}  // namespace engine
