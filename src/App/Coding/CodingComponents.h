#pragma once

namespace Quorvane::Kestravon::App::Coding {

// Registers the components of the coding screens with the host, so that layouts can name them.
void RegisterCodingComponents();

} // namespace Quorvane::Kestravon::App::Coding
