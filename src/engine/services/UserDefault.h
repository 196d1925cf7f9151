#pragma once

#include <string>

/// The small values that outlive a run. Main thread only.
///
/// While no folder is open the store works all the same, in memory alone.
namespace engine::userDefault {

/// Loads the store kept in `dir`, after closing the open one. A corrupt store is set aside under the
/// name "….corrupt", and an empty one takes its place.
void open(const std::string& dir);
/// Flushes and waits for the disk, then forgets every value.
void close();
/// Writes the changes, if there are any, replacing the file in one step. It is written later, by
/// `files::writeLater`, as it waits for the disk. False when an earlier write has failed: its values are
/// given again, with the changes since.
bool flush();

std::string getString(const std::string& key, const std::string& fallback = "");
int getInt(const std::string& key, int fallback = 0);
bool getBool(const std::string& key, bool fallback = false);
void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, int value);
void setBool(const std::string& key, bool value);
void erase(const std::string& key);

/// Stores `value` enciphered and authenticated, under a random key that is made for this installation and
/// that only the user can read.
void setSecret(const std::string& key, const std::string& value);
/// "" when there is no such value, or when it or the installation's key was tampered with.
std::string getSecret(const std::string& key);

/// Keeps `value` until the store is closed, and never writes it. While it is there, `getString` and
/// `getSecret` give it in place of the stored value; setting or erasing the key drops it.
void setForThisRun(const std::string& key, const std::string& value);

}  // namespace engine::userDefault
