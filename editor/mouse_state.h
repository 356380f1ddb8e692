#pragma once
// What a mouse event brings that the editors act on: the buttons held and
// SHIFT, never the button that caused the event.

struct MouseState {
    bool left = false;
    bool right = false;
    bool shift = false;
    bool AnyHeld() const { return left || right; }
};
