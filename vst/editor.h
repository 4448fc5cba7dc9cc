#pragma once

#include "vst/abi.h"
#include "vst/keys.h"

class AudioEffect;

/// An effect's editor as the host reaches it. [UI thread]
class AEffEditor {
public:
    explicit AEffEditor(AudioEffect* effect) : effect(effect) {}
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;
    virtual ~AEffEditor() = default;

    AudioEffect* getEffect() const { return effect; }

    virtual bool getRect(ERect** address) = 0;
    virtual bool open(void* parentWindow) = 0;
    virtual void close() = 0;
    virtual void idle() = 0;

    /// Both answer whether the key was used; otherwise it remains the host's.
    virtual bool onKeyDown(const VstKeyCode& key) = 0;
    virtual bool onKeyUp(const VstKeyCode& key) = 0;

    virtual bool setKnobMode(int mode) = 0;

protected:
    AudioEffect* const effect;
};
