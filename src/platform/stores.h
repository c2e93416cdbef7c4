#pragma once

#include "platform/storage/key_value_store.h"

// The running platform's two stores.
namespace polvera {

/// Plain values. The platform writes it out by itself within a few seconds of a change.
KeyValueStore& DeviceStore();
/// Enciphered and authenticated values. It is written when flushed, and at pause and quit.
KeyValueStore& ObscuredStore();

}  // namespace polvera
