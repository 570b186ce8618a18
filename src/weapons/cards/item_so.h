#pragma once

#include <memory>
#include <string>

#include "platform/core/ref.h"

namespace overcoat {

namespace ui {
class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;
}  // namespace ui

/// Something that the player collects and upgrades.
class ILoot {
public:
    virtual ~ILoot() = default;

    virtual void Upgrade() = 0;
    virtual const std::string& GetName() const = 0;
    /// Counts from 0; screens show one more.
    virtual int GetLevel() const = 0;
    virtual void SetLevel(int level) = 0;
    virtual void ResetData() = 0;
    /// The picture on the item's card.
    virtual ui::SpriteRef Sprite() const = 0;
    /// The picture on the information panel.
    virtual ui::SpriteRef InfoSprite() const = 0;
    /// The back of a card that is not yet turned.
    virtual ui::SpriteRef SecretSideSprite() const = 0;
};

/// An item of the loot table, with the level that the player has brought it to.
class ItemSO : public ILoot, public Referable {
public:
    struct Look {
        std::string name;
        ui::SpriteRef sprite = {};
        ui::SpriteRef infoSprite = {};
        ui::SpriteRef secretSideSprite = {};
    };

    explicit ItemSO(Look look) : _look(std::move(look)) {}

    void Upgrade() override { ++_level; }
    const std::string& GetName() const override { return _look.name; }
    int GetLevel() const override { return _level; }
    void SetLevel(int level) override { _level = level; }
    void ResetData() override { _level = 0; }
    ui::SpriteRef Sprite() const override { return _look.sprite; }
    ui::SpriteRef InfoSprite() const override { return _look.infoSprite; }
    ui::SpriteRef SecretSideSprite() const override { return _look.secretSideSprite; }

private:
    Look _look;
    int _level = 0;
};

}  // namespace overcoat
