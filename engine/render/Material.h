#pragma once
// Inputs of a procedural drawing, the way a shader has inputs: named float, colour, vector
// and texture properties plus keywords switched on and off. Drawing routines read them;
// every change bumps Version() and changes CacheKey(), so cached pictures of the drawing are
// rebuilt.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    void SetVector(std::string_view property, Vec4 value);
    void SetTexture(std::string_view property, TextureHandle value);

    // The stored value, or `fallback` when the property is absent or of another kind.
    float GetFloat(std::string_view property, float fallback = 0.f) const;
    Color GetColor(std::string_view property, Color fallback = colors::White) const;
    Vec4 GetVector(std::string_view property, Vec4 fallback = {}) const;
    TextureHandle GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool on);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // Copies the property or keyword `name` (whatever its kind) from `other`, if it is there.
    void CopyFrom(const Material& other, std::string_view name);

    // Counts effective changes; setting a property to the value it has is not one.
    std::uint64_t Version() const { return version_; }
    // Exact text of every property and keyword, identical for materials that draw alike.
    std::string CacheKey() const;

private:
    using Value = std::variant<float, Color, Vec4, TextureHandle>;
    void Set(std::string_view property, Value value);
    const Value* Find(std::string_view property) const;

    std::string name_;
    std::map<std::string, Value, std::less<>> properties_;
    std::set<std::string, std::less<>> keywords_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
