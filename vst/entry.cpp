/*
 * Creates an effect only for a host that answers the version request with nonzero.
 */
#include "vst/entry.h"

#include "vst/audio_effect.h"

AEffect* VSTPluginMain(audioMasterCallback audioMaster) {
    if (!audioMaster || audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0) == 0)
        return nullptr;
    try {
        // Ownership leaves the smart pointer here, so the effect outlives this call.
        return createEffectInstance(audioMaster).release()->getAeffect();
    } catch (...) { // No exception may reach the host.
        return nullptr;
    }
}
