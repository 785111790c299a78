// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime's own widgets and the mapping from design units to Qt's, one pair of files for each
// concern; gathered here for the runtime's forms and controls. Internal to the runtime.

#include "runtime/accessibility.h"
#include "runtime/artwork.h"
#include "runtime/drawing.h"
#include "runtime/field_edit.h"
#include "runtime/scale.h"
#include "runtime/style.h"
#include "runtime/views.h"
#include "runtime/window.h"
