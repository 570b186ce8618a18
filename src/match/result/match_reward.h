#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Wallet;

namespace ui {
class Text;
}

/// The coins of a match: it pays them, shows them in three lines and doubles them for an advert.
class MatchReward : public Component {
public:
    struct Links {
        Ref<Wallet> wallet;
        Ref<ui::Text> winRewarsText;
        Ref<ui::Text> killsRewarsText;
        Ref<ui::Text> totalRewarsText;
        Ref<SceneObject> doubleButton;
    };

    explicit MatchReward(const Links& links) : _links(links) {}

    /// Pays at once, and offers the doubling.
    void SetMoney(bool win, int kills);
    /// The double-reward button.
    void AdEvent();

private:
    int Total() const { return _bouns + _killBonus; }
    void Double();
    void UpdateUi();

    Links _links;
    int _bouns = 0;
    int _kills = 0;
    int _killBonus = 0;
};

}  // namespace overcoat
