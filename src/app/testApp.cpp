#include "app/testApp.h"
