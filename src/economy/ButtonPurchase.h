#pragma once

#include "ui/ButtonBase.h"

namespace game {

// The button on a price tag's coin badge; the price tag listens to its clicks.
class ButtonPurchase : public platform::ComponentClass<ButtonPurchase, ButtonBase> {};

}  // namespace game
