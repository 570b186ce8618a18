#pragma once

#include <string>
#include <utility>

#include "foundation/objects/singleton.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace overcoat {

struct TipsLinks {
    Ref<SceneObject> ui;  ///< The notice's root.
    Ref<ui::Text> title;
    Ref<ui::Button> btnOk;
};

/// Base of a notice with one OK button, of which a run has one.
template <class T>
class UITips : public MonoSingleton<T> {
public:
    explicit UITips(TipsLinks links) : _links(std::move(links)) {}

    void Show() { _links.ui->SetActive(true); }

protected:
    void Hide() { _links.ui->SetActive(false); }
    void SetTitle(const std::string& title) { _links.title->SetPlainText(title); }

private:
    virtual void OnOk() = 0;

    void OnFirstFrame() override {
        this->Object().KeepAcrossScenes();
        _links.btnOk->onClick.Add(*this, [this] { OnOk(); });
    }

    TipsLinks _links;
};

/// Explains the play-time rules.
class UISystemTips : public UITips<UISystemTips> {
public:
    using UITips::UITips;

private:
    void OnOk() override { Hide(); }
};

/// Explains the age rating, and leads on to `UISystemTips`.
class UIAgeTips : public UITips<UIAgeTips> {
public:
    using UITips::UITips;

private:
    void OnOk() override;
};

/// Tells the player why the game must end, and ends it.
class UIUserTips : public UITips<UIUserTips> {
public:
    using UITips::UITips;

    void Show(const std::string& title);

private:
    void OnOk() override;
};

/// The action of the button that shows the age rating.
class AgeButton {
public:
    static void OnClick() { UIAgeTips::Instance()->Show(); }
};

}  // namespace overcoat
