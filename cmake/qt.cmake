# The Qt window (src/qt), its program and its tests.
