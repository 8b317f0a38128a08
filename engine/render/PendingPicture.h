#pragma once
// A texture's pixels that a worker may still be drawing. The renderer finishes those a frame
// shows before it draws them (Renderer::SetPending).
#include "engine/render/Image.h"

namespace engine {

class PendingPicture {
public:
    virtual ~PendingPicture() = default;
    // The picture can be taken without waiting.
    virtual bool Ready() const = 0;
    // The picture, drawn on this thread when no worker has started it; waits for one that
    // has. Called once.
    virtual Image Take() = 0;
    // A frame is about to wait for it: it goes ahead of pictures nobody waits for yet.
    virtual void Hurry() {}
};

}  // namespace engine
