/*
 * Plays out the life of an ad view with a few flags and delayed answers: LoadAd leads to loaded_,
 * while Show marks the view as wanted and queues its impression and revenue. The two may come in
 * either order, because a successful load calls Show again for a view already shown. Queued
 * answers hold weak pointers, so they do not keep a view alive. The last view shown and the pixel
 * density are shared by all views.
 */
#include "engine/platform/MrecView.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {
struct State {
    std::weak_ptr<MrecView> visible;
    float density = 1.f;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

MrecView::MrecView(std::string unitId) : unitId_(std::move(unitId)) {
    info_.responseId = "local-mrec";
    info_.adNetworkName = "LocalSecondaryAdapter";
    info_.adSourceName = "Local Secondary Network";
    info_.adSourceId = "local-source-2";
}

std::shared_ptr<MrecView> MrecView::Create(const std::string& unitId) {
    return std::make_shared<MrecView>(unitId);
}

std::shared_ptr<MrecView> MrecView::VisibleView() {
    auto view = S().visible.lock();
    return view && view->Visible() ? view : nullptr;
}

void MrecView::SetPixelDensity(float density) {
    // Zero, negative and non-finite densities are ignored and the previous one stays.
    if (std::isfinite(density) && density > 0.f) S().density = density;
}

void MrecView::LoadAd() {
    if (destroyed_ || loading_) return;
    loading_ = true;
    std::weak_ptr<MrecView> weak = weak_from_this();
    Detail::AnswerLater([weak] {
        auto view = weak.lock();
        if (!view || view->destroyed_) return;
        view->loading_ = false;
        if (!Settings::Get().mrecReady) {
            view->loaded_ = false;
            Detail::Notify(view->onLoadFailed, std::string("No fill (mrecReady is off)"));
            return;
        }
        view->loaded_ = true;
        // Each successful load earns a new impression, so reloading a view that is already shown
        // reports again.
        view->impressionSent_ = false;
        Detail::Notify(view->onLoaded);
        if (view->visible_) view->Show();
    });
}

void MrecView::Show() {
    if (destroyed_) return;
    visible_ = true;
    // The slot is taken even before the ad has loaded, and VisibleView gives null until then.
    // Hiding this view does not bring back the one shown before it.
    S().visible = weak_from_this();
    if (!loaded_ || impressionSent_) return;
    impressionSent_ = true;
    std::weak_ptr<MrecView> weak = weak_from_this();
    Detail::AnswerLater([weak] {
        auto view = weak.lock();
        // A view that is hidden or destroyed when the answer arrives reports neither impression
        // nor revenue.
        if (!view || !view->Visible()) return;
        Detail::Notify(view->onImpression);
        AdValue value;
        // Revenue is counted in millionths: 0.0125 becomes 12500.
        value.valueMicros = std::llround(Settings::Get().impressionRevenue * 1e6);
        Detail::Notify(view->onPaid, value);
    });
}

void MrecView::Hide() {
    visible_ = false;
}

void MrecView::Destroy() {
    destroyed_ = true;
    visible_ = false;
    loaded_ = false;
}

int MrecView::WidthInPixels() const {
    return static_cast<int>(std::lround(300 * S().density));
}

int MrecView::HeightInPixels() const {
    // Halves round away from zero: at density 1.25, 312.5 becomes 313.
    return static_cast<int>(std::lround(250 * S().density));
}

void MrecView::SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
    positioned_ = true;
}

bool MrecView::Click() {
    if (!Visible()) return false;
    std::weak_ptr<MrecView> weak = weak_from_this();
    MainThread::Post([weak] {
        if (auto view = weak.lock()) Detail::Notify(view->onClicked);
    });
    return true;
}

void MrecView::Reset() {
    S() = State{};
}

}  // namespace Engine
