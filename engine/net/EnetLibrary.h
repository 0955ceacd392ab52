#pragma once
// Initialises ENet once per process, before the first host is made.
namespace Engine::Net {
void EnsureEnetInitialized();
}
