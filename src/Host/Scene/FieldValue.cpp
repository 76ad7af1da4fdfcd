/*
 * Forwards questions and reads to the parsed JSON value behind a plain pointer, so that value must
 * outlive this object and those indexing returns. Indexing goes through at(), which throws when
 * the element is missing.
 */
#include "Host/Scene/FieldValue.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Kestravon::Host::Scene {

bool FieldValue::IsNull() const
{
    return value_->is_null();
}
bool FieldValue::IsBool() const
{
    return value_->is_boolean();
}
bool FieldValue::IsNumber() const
{
    return value_->is_number();
}
bool FieldValue::IsInteger() const
{
    // True for 3 but not for 3.0, which the parser stores as floating point.
    return value_->is_number_integer();
}
bool FieldValue::IsString() const
{
    return value_->is_string();
}
bool FieldValue::IsArray() const
{
    return value_->is_array();
}
bool FieldValue::IsObject() const
{
    return value_->is_object();
}

bool FieldValue::AsBool() const
{
    return value_->get<bool>();
}
std::int64_t FieldValue::AsInteger() const
{
    return value_->get<std::int64_t>();
}
double FieldValue::AsNumber() const
{
    return value_->get<double>();
}
std::string FieldValue::AsString() const
{
    return value_->get<std::string>();
}

std::size_t FieldValue::Size() const
{
    // Null counts as 0 and a string as 1, whatever its length.
    return value_->size();
}
FieldValue FieldValue::operator[](std::size_t index) const
{
    return FieldValue(value_->at(index));
}
bool FieldValue::Contains(std::string_view key) const
{
    return value_->is_object() && value_->contains(key);
}
FieldValue FieldValue::operator[](std::string_view key) const
{
    return FieldValue(value_->at(key));
}

} // namespace Quorvane::Kestravon::Host::Scene
