/*
 * Stores a drawing's named inputs and turns them into a cache key. The typed setters all go
 * through Set, and the keyword calls edit their own set; both raise the version only when
 * something really changes. The getters go through Find and check the stored kind. CacheKey writes
 * out the current contents, so it returns to an earlier value when the inputs do, while the
 * version only goes up.
 */
#include "engine/render/Material.h"

#include <bit>
#include <cstdio>

namespace engine {
namespace {

// Bit patterns, so the key tells apart values that print alike.
void AppendFloat(std::string& out, float v) {
    // Eight hex digits and the terminating zero fit easily; 1.0 becomes 3f800000.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<std::uint32_t>(v));
    out += buf;
}

}  // namespace

void Material::Set(std::string_view property, Value value) {
    auto it = properties_.find(property);
    if (it == properties_.end()) {
        properties_.emplace(std::string(property), value);
    } else if (it->second == value) {
        return;
    } else {
        it->second = value;
    }
    ++version_;
}

const Material::Value* Material::Find(std::string_view property) const {
    auto it = properties_.find(property);
    return it == properties_.end() ? nullptr : &it->second;
}

void Material::SetFloat(std::string_view property, float value) { Set(property, value); }
void Material::SetColor(std::string_view property, Color value) { Set(property, value); }
void Material::SetVector(std::string_view property, Vec4 value) { Set(property, value); }
void Material::SetTexture(std::string_view property, TextureHandle value) { Set(property, value); }

float Material::GetFloat(std::string_view property, float fallback) const {
    const Value* v = Find(property);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    const Value* v = Find(property);
    const Color* c = v ? std::get_if<Color>(v) : nullptr;
    return c ? *c : fallback;
}

Vec4 Material::GetVector(std::string_view property, Vec4 fallback) const {
    const Value* v = Find(property);
    const Vec4* c = v ? std::get_if<Vec4>(v) : nullptr;
    return c ? *c : fallback;
}

TextureHandle Material::GetTexture(std::string_view property) const {
    const Value* v = Find(property);
    const TextureHandle* t = v ? std::get_if<TextureHandle>(v) : nullptr;
    return t ? *t : TextureHandle{};
}

bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

void Material::EnableKeyword(std::string_view keyword) {
    // The insert reports whether the keyword was new, so enabling it twice raises the version
    // once.
    if (keywords_.emplace(keyword).second) ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it == keywords_.end()) return;
    keywords_.erase(it);
    ++version_;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (on) EnableKeyword(keyword);
    else DisableKeyword(keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

// A name may be both a property and a keyword, and then both are copied. Nothing is removed here
// when other lacks it.
void Material::CopyFrom(const Material& other, std::string_view name) {
    if (const Value* v = other.Find(name)) Set(name, *v);
    if (other.IsKeywordEnabled(name)) EnableKeyword(name);
}

// Map and set iterate in sorted order, so the order of the Set calls does not matter. A float glow
// of 1.0 with keyword soft gives "glow=3f800000;|soft;". The material's own name is left out, so
// renaming keeps the key.
std::string Material::CacheKey() const {
    std::string key;
    for (const auto& [name, value] : properties_) {
        key += name;
        key += '=';
        if (const float* f = std::get_if<float>(&value)) {
            AppendFloat(key, *f);
        } else if (const Color* c = std::get_if<Color>(&value)) {
            key += 'c';
            for (float v : {c->r, c->g, c->b, c->a}) AppendFloat(key, v);
        } else if (const Vec4* q = std::get_if<Vec4>(&value)) {
            key += 'v';
            for (float v : {q->x, q->y, q->z, q->w}) AppendFloat(key, v);
        } else {
            // Textures enter by handle id, not by their pixels.
            key += 't' + std::to_string(std::get<TextureHandle>(value).id);
        }
        key += ';';
    }
    key += '|';
    for (const std::string& k : keywords_) {
        key += k;
        key += ';';
    }
    return key;
}

}  // namespace engine
