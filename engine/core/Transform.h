#pragma once
// Position, rotation (Euler degrees, applied Z then X then Y) and scale relative to the
// parent. The hierarchy itself (ownership of children) lives in GameObject.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column-major
    static Mat4 TRS(Vec3 t, Vec3 eulerDeg, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    // Sum of the hierarchy's Euler angles: exact for the 2-D case of rotations about Z only.
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 lossyScale() const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().MultiplyPoint(world); }

    Transform* parent() const;
    // Keeps the world pose by default, like re-parenting in an editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    // Direct child by name, or a slash-separated path of names below this transform.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

private:
    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
