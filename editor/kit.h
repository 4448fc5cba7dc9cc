// The view kit, under the short names by which the editor knows it.
#pragma once

#include "gui/buttons.h"
#include "gui/frame.h"
#include "gui/movie_bitmap.h"
#include "gui/option_menu.h"

using namespace VSTGUI;
