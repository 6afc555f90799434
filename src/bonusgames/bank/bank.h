#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/date_time.h"

class ingameUI;
struct BankViews;

/// The bank's side panel: deposits that earn interest, the stock gamble, and withdrawals.
/// The account itself is kept by moneymanager.
class Bank : public Component {
public:
    Bank();
    ~Bank() override;

    void Load() override;
    void Update() override;

    // The panel.
    bool isOnUI() const { return isShow; }
    /// Does nothing while the panel waits for the server or for a stock's result.
    void SetMenu(bool show);
    /// Whether the account is on show, and not the choice of deposits. A dialog over it makes no difference.
    bool IsStandardViewShown() const;
    /// How far the panel has slid out, which is where its tab begins.
    float SlideX() const;

    // The interest period, before the achievements shorten it.
    static float GetInterestSeconds();
    static float GetInterestMinutse() { return GetInterestSeconds() / 60; }

    static inline Bank* Instance = nullptr;
    bool isShow = false;

private:
    InstanceSlot<Bank> slot_{Instance, this};
    std::unique_ptr<BankViews> views_;
};
