#pragma once

#include "Host/Color.h"
#include "Host/Scene/Component.h"
#include "Host/Scene/FieldValue.h"
#include "Host/Scene/Node.h"
#include "Host/Scene/ReferenceMap.h"
#include "Host/Vector2.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorvane::Kestravon::Host::Scene {

// Components made by name from layout files, with their layout values set through a table of
// named fields, so no component parses anything itself. A component describes itself with
//
//   static void Describe(TypeBuilder<Button>& type)
//   {
//       type.Name("Button").Field("interactable", &Button::interactable_).Field("target", &Button::target_);
//   }
//
// Field kinds: bool, int, std::int64_t, float, std::string, Color ("#RRGGBB", "#RRGGBBAA" or
// [r, g, b, a]), Vector2 ([x, y]), enums (Enum with a name table), pointers to Node or to a
// component type (a path of names from the layout's root, "" for the root itself, null for
// none), and std::vector of any of these. Pointer fields are also what Node::Clone re-points
// into a copied tree. A wrong value throws FieldError with a message; the layout loader adds
// the file, node and field.

class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a layout's values are being bound: references resolve from Root.
struct BindContext {
    Node& root;
    Node& node;
};

namespace Fields {

Color ParseColor(const FieldValue& value);
Node& ResolveNode(const FieldValue& value, const BindContext& context);

template <typename T> struct Codec;

template <> struct Codec<bool> {
    static bool Read(const FieldValue& value, const BindContext&)
    {
        if (!value.IsBool()) {
            throw FieldError("expected true or false");
        }
        return value.AsBool();
    }
};

template <typename T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static T Read(const FieldValue& value, const BindContext&)
    {
        if (!value.IsNumber() || (std::is_integral_v<T> && !value.IsInteger())) {
            throw FieldError(std::is_integral_v<T> ? "expected a whole number" : "expected a number");
        }
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(value.AsInteger());
        } else {
            return static_cast<T>(value.AsNumber());
        }
    }
};

template <> struct Codec<std::string> {
    static std::string Read(const FieldValue& value, const BindContext&)
    {
        if (!value.IsString()) {
            throw FieldError("expected a text");
        }
        return value.AsString();
    }
};

template <> struct Codec<Color> {
    static Color Read(const FieldValue& value, const BindContext&) { return ParseColor(value); }
};

template <> struct Codec<Vector2> {
    static Vector2 Read(const FieldValue& value, const BindContext&)
    {
        if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber()) {
            throw FieldError("expected [x, y]");
        }
        return {static_cast<float>(value[0].AsNumber()), static_cast<float>(value[1].AsNumber())};
    }
};

template <> struct Codec<Node*> {
    static Node* Read(const FieldValue& value, const BindContext& context)
    {
        return value.IsNull() ? nullptr : &ResolveNode(value, context);
    }
    static void Remap(Node*& field, const ReferenceMap& map) { field = map.Map(field); }
};

template <typename T>
requires std::is_base_of_v<Component, T>
struct Codec<T*> {
    static T* Read(const FieldValue& value, const BindContext& context)
    {
        if (value.IsNull()) {
            return nullptr;
        }
        Node& node = ResolveNode(value, context);
        T* component = node.GetComponent<T>();
        if (component == nullptr) {
            throw FieldError("node \"" + value.AsString() + "\" has no component of the field's type");
        }
        return component;
    }
    static void Remap(T*& field, const ReferenceMap& map) { field = map.Map(field); }
};

template <typename T> struct Codec<std::vector<T>> {
    static std::vector<T> Read(const FieldValue& value, const BindContext& context)
    {
        if (!value.IsArray()) {
            throw FieldError("expected a list");
        }
        std::vector<T> items;
        for (std::size_t i = 0; i < value.Size(); ++i) {
            try {
                items.push_back(Codec<T>::Read(value[i], context));
            } catch (const FieldError& error) {
                throw FieldError("item " + std::to_string(i) + ": " + error.what());
            }
        }
        return items;
    }
    static void Remap(std::vector<T>& field, const ReferenceMap& map)
    {
        if constexpr (requires(T item) { Codec<T>::Remap(item, map); }) {
            for (T& item : field) {
                Codec<T>::Remap(item, map);
            }
        }
    }
};

template <typename T>
concept Remappable = requires(T& field, const ReferenceMap& map)
{
    Codec<T>::Remap(field, map);
};

} // namespace Fields

// What the registry knows of one component type.
struct TypeDescription {
    using Setter = std::function<void(Component&, const FieldValue&, const BindContext&)>;
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, Setter, std::less<>> fields;
    std::vector<std::function<void(Component&, const ReferenceMap&)>> remaps;
};

template <typename T> class TypeBuilder {
public:
    TypeBuilder& Name(std::string name)
    {
        description_.name = std::move(name);
        return *this;
    }

    template <typename Owner, typename M> TypeBuilder& Field(std::string name, M Owner::*member)
    {
        static_assert(std::is_base_of_v<Owner, T>);
        description_.fields[std::move(name)]
            = [member](Component& component, const FieldValue& value, const BindContext& context) {
                  static_cast<T&>(component).*member = Fields::Codec<M>::Read(value, context);
              };
        if constexpr (Fields::Remappable<M>) {
            description_.remaps.push_back([member](Component& component, const ReferenceMap& map) {
                Fields::Codec<M>::Remap(static_cast<T&>(component).*member, map);
            });
        }
        return *this;
    }

    // An enum field given by name in layouts.
    template <typename Owner, typename E>
    TypeBuilder& Enum(std::string name, E Owner::*member, std::vector<std::pair<std::string, E>> names)
    {
        description_.fields[std::move(name)]
            = [member, names = std::move(names)](Component& component, const FieldValue& value, const BindContext&) {
                  for (const auto& [text, item] : names) {
                      if (value.IsString() && value.AsString() == text) {
                          static_cast<T&>(component).*member = item;
                          return;
                      }
                  }
                  std::string known;
                  for (const auto& entry : names) {
                      known += (known.empty() ? "" : ", ") + entry.first;
                  }
                  throw FieldError("expected one of " + known);
              };
        return *this;
    }

    // An enum field named from the enumeration's own name table (any range of rows with Value and
    // Name, such as Library::Utils::EnumNames), so that no member is spelled a second time. With
    // accepts, only the members it accepts may be given.
    template <typename Owner, typename E, typename Table>
    requires requires(const Table& table) { std::begin(table)->Name; }
    TypeBuilder& Enum(std::string name, E Owner::*member, const Table& table,
        std::type_identity_t<std::function<bool(E)>> accepts = {})
    {
        std::vector<std::pair<std::string, E>> names;
        for (const auto& row : table) {
            if (!accepts || accepts(row.Value)) {
                names.emplace_back(std::string(row.Name), row.Value);
            }
        }
        return Enum(std::move(name), member, std::move(names));
    }

    // A value set through the component's own function (for values with a side effect).
    template <typename V> TypeBuilder& Setter(std::string name, std::function<void(T&, V)> setter)
    {
        description_.fields[std::move(name)]
            = [setter = std::move(setter)](Component& component, const FieldValue& value, const BindContext& context) {
                  setter(static_cast<T&>(component), Fields::Codec<std::decay_t<V>>::Read(value, context));
              };
        return *this;
    }

    TypeDescription Build()
    {
        if constexpr (std::is_default_constructible_v<T>) {
            description_.create = [] { return std::unique_ptr<Component>(new T()); };
        }
        return std::move(description_);
    }

private:
    TypeDescription description_;
};

// Base of a copyable component: Clone copy-constructs Self (so every field is copied; Event
// fields come out empty), and the reference fields that Self declares in its Describe (see
// ComponentRegistry.h) are re-pointed into the copied tree. Base is Component or another
// abstract component class (Controls::Graphic).
template <typename Self, typename Base = Component> class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override
    {
        return std::unique_ptr<Component>(new Self(static_cast<const Self&>(*this)));
    }
    void RemapReferences(const ReferenceMap& map) override;
    std::string TypeName() const override;

protected:
    using Base::Base;
};

template <typename T> const TypeDescription& DescriptionOf()
{
    static const TypeDescription description = [] {
        TypeBuilder<T> builder;
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        }
        return builder.Build();
    }();
    return description;
}

template <typename Self, typename Base> void ComponentOf<Self, Base>::RemapReferences(const ReferenceMap& map)
{
    Base::RemapReferences(map);
    for (const auto& remap : DescriptionOf<Self>().remaps) {
        remap(*this, map);
    }
}

template <typename Self, typename Base> std::string ComponentOf<Self, Base>::TypeName() const
{
    return DescriptionOf<Self>().name;
}

// Component types that layouts may name. Each layer registers its own from one table
// (Host::Controls::RegisterControls, and the game's layers theirs).
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <typename T> void Register()
    {
        const TypeDescription& description = DescriptionOf<T>();
        static_assert(std::is_default_constructible_v<T>, "layouts make components without arguments");
        types_[description.name] = &description;
    }
    const TypeDescription* Find(std::string_view name) const;

private:
    std::map<std::string, const TypeDescription*, std::less<>> types_;
};

} // namespace Quorvane::Kestravon::Host::Scene
