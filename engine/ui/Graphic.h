// Graphic: the base of everything a canvas draws (images, texts, invisible touch areas). It holds
// the colour with its alpha, and whether the pointer can hit it.
#pragma once

#include "engine/core/AlphaTarget.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Graphic : public Component, public AlphaTarget {
public:
    Color color = Color::White();
    // Multiplied into the colour by the control that owns the graphic (a button's pressed and
    // disabled looks), so the control's look and the colour the game sets never overwrite each other.
    Color tint = Color::White();
    bool raycastTarget = true;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // The colour the drawer uses: the colour times the tint, alpha multiplied by the enclosing
    // canvas groups.
    Color DrawnColor() const { return DrawnColorOf(color); }
    // Another colour of the graphic (a border's) as the drawer uses it.
    Color DrawnColorOf(Color base) const;
    // False for graphics that put nothing on screen (touch areas), so the drawer skips them.
    virtual bool Draws() const { return true; }
};

}  // namespace engine
