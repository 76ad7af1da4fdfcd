#pragma once

namespace Quorvane::Kestravon::App::Bank {

// Registers the components of the bank screens with the host, so that layouts can name them.
void RegisterBankComponents();

} // namespace Quorvane::Kestravon::App::Bank
