#pragma once

#include "characters/bot/bot.h"
#include "foundation/objects/morvik_pool.h"

namespace overcoat {

/// The bots of a run, which matches borrow.
using BotPool = MorvikPool<Bot>;

}  // namespace overcoat
