#pragma once
// Every built-in action kind.

#include "engine/core/Action.h"
#include "engine/core/ActionsComposite.h"
#include "engine/core/ActionsEase.h"
#include "engine/core/ActionsInstant.h"
#include "engine/core/ActionsInterval.h"
