#pragma once
// The particle demo's application object.
#include "app/ofBaseApp.h"

class testApp : public ofBaseApp {};
