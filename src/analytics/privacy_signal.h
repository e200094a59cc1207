#pragma once
// The desktop's "do not track me" signal: the DO_NOT_TRACK=1 environment convention, the
// counterpart of a browser's Global Privacy Control.
namespace tindrel::analytics {

bool doNotTrackRequested();

}  // namespace tindrel::analytics
