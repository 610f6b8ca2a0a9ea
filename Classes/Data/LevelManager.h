#pragma once

#include "Classes/Data/Level.h"

/// Owns the levels and the tags that their scripts keep.
class cLevelManager
{
public:
    /// Also pays the difference when a claimed battle reward has grown since.
    void Load();

    std::shared_ptr<cLevel> FindLevel(unsigned levelID) const;
    /// In no particular order.
    QVLib::cVector<std::shared_ptr<cLevel>> FindAllLevels() const;
    /// The level whose battle was left running, if any.
    std::shared_ptr<cLevel> FindStartedLevel() const;
    unsigned GetLastLevelID() const;

    /// Forgets the running battle, but not the victory or the claims.
    void ResetLevel(unsigned levelID);

    void MarkLevelTag(unsigned levelID, const QVLib::cBasicString& tag);
    void SetLevelTag(unsigned levelID, const QVLib::cBasicString& tag, int count);
    int GetLevelTagCount(unsigned levelID, const QVLib::cBasicString& tag) const;
    bool RemoveAllLevelTag(unsigned levelID);

    // These create a missing row, and are empty when that fails.
    std::shared_ptr<cLevelSO> FindLevelStorage(unsigned levelID);
    std::shared_ptr<cLevelTagSO> FindLevelTagStorage(unsigned levelID, const QVLib::cBasicString& tag);

private:
    void LoadLevels();
    void LoadTags();

    QVLib::cHashMap<unsigned, std::shared_ptr<cLevel>> _Levels;
    QVLib::cHashMap<unsigned, QVLib::cHashMap<QVLib::cBasicString, std::shared_ptr<cLevelTagSO>>> _Tags;
};
