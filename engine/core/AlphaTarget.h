// AlphaTarget: anything whose opacity can be read and set (images, texts, canvas groups, material
// colours), so fades and tweens treat them alike.
#pragma once

namespace engine {

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
