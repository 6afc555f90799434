#pragma once

/// How long the cloud swells before a fever's rain begins.
inline constexpr float kFeverBurstSeconds = 0.85f;

/// The fever rain's payments, and the dance that lasts as long.
inline constexpr int kFeverPayments = 15;
inline constexpr float kFeverPaymentSeconds = 0.3f;
inline constexpr float kFeverSeconds = kFeverPayments * kFeverPaymentSeconds;
/// A whole fever pays the income of this many seconds.
inline constexpr float kFeverIncomeSeconds = 300;
