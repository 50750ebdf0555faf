/*
 * Holds the single source that answers card levels and talent records, kept in a function-local
 * static so it exists from first use. A reference from Current() is good only while its source
 * stays installed or is otherwise owned.
 */
#include "game/data/PlayerProgress.h"

namespace Vexlore {
namespace {

class NoProgress final : public PlayerProgress {
public:
    int TakeDataCharacter(CardType) const override { return 1; }
    void ForEachTalent(const std::function<void(const TalentProgress&)>&) const override {}
};

std::shared_ptr<const PlayerProgress>& Installed() {
    static std::shared_ptr<const PlayerProgress> source = std::make_shared<NoProgress>();
    return source;
}

}  // namespace

void PlayerProgress::Install(std::shared_ptr<const PlayerProgress> source) {
    Installed() = source ? std::move(source) : std::make_shared<NoProgress>();
}

const PlayerProgress& PlayerProgress::Current() {
    return *Installed();
}

}  // namespace Vexlore
