#pragma once
// Everything a behaviour usually needs.
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
