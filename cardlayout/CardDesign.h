#pragma once

#include "cardlayout/CardFieldData.h"
#include "platform/CaseDict.h"

// A card design as the card layout file and card drawing see it: the data
// of every card field by field key (any case).
using CardDesign = CaseDict<CardFieldData>;
