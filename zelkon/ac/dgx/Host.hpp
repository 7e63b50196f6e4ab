// The host's dialog library, user controls, images and drawing, as the add-on includes them.
#pragma once

#include <ACAPinc.h>
#include <DG.h>
#include <GXImage.hpp>
#include <NativeImage.hpp>
#include <UC.h>
