#pragma once

#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Singleton.h"

/// The one data model of the process: the game database with the save attached to it.
class cData : public QVLib::cSingleton<cData>, public QVLib::QVData::cDataModel
{
};
