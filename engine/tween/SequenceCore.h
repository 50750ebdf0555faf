#pragma once
// A timeline of tweens, callbacks and gaps that plays as one tween.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Adding is only possible before the sequence starts. The tween must not be in another sequence.
    void Append(std::unique_ptr<TweenCore> tween);
    void Join(std::unique_ptr<TweenCore> tween);
    void Insert(float at, std::unique_ptr<TweenCore> tween);
    void Prepend(std::unique_ptr<TweenCore> tween);
    void AppendCallback(Callback fn);
    void InsertCallback(float at, Callback fn);
    void PrependCallback(Callback fn);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);

    bool Locked() const { return Started() || parent != nullptr; }
    bool IsSequence() const override { return true; }
    void ForEachChild(const std::function<void(TweenCore&)>& fn) override;

protected:
    void Render(int fromLoop, float fromPos, int toLoop, float toPos, bool fromStart) override;
    void DrawStart() override { RewindChildren(); }

private:
    struct Item {
        float start = 0;
        std::unique_ptr<TweenCore> tween;  // or, when empty, a callback at `start`
        Callback callback;
    };
    void Place(float at, std::unique_ptr<TweenCore> tween);
    void Shift(float by);
    // Timeline position of a loop position; yoyo loops run backwards, the ease bends time.
    float Timeline(int loop, float pos) const;
    void Move(float from, float to, bool inclusive);
    void RewindChildren();

    std::vector<Item> items_;
    float lastStart_ = 0;
};

}  // namespace Engine
