#pragma once

// Templates are a kind of the resource folder; scene code and the game know them by this name too.
#include "platform/storage/Template.h"
