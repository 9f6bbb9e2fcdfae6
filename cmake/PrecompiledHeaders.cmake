# Most of the time a compiler spends on one of our Qt files goes into Qt's own
# headers: a ten-line widget takes five seconds, of which a precompiled header
# saves more than half. quorvel_precompile_qt(<Gui|Widgets> <target>...)
# gives the targets the precompiled Qt headers of that module, built once per
# module and shared: a target must link that module and no other of Gui and
# Widgets, since GCC refuses a header precompiled with different Qt module
# macros, or at another optimisation level: where QUORVEL_UNOPTIMISED is set
# (the tests' folders), the targets share headers precompiled at -O0, with
# Qt Test's among them, and link Qt Test.
# QUORVEL_PRECOMPILE_HEADERS=OFF compiles everything from its headers.
option(QUORVEL_PRECOMPILE_HEADERS "Precompile Qt's headers for the Qt targets" ON)

set(quorvel_pch_Gui
  <QtCore/QByteArray> <QtCore/QFile> <QtCore/QHash> <QtCore/QList> <QtCore/QObject>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QFontMetrics> <QtGui/QGuiApplication> <QtGui/QImage>
  <QtGui/QLinearGradient> <QtGui/QPainter> <QtGui/QPainterPath> <QtGui/QPixmap>
  <QtGui/QPolygonF> <QtGui/QRadialGradient> <QtGui/QTransform>)
set(quorvel_pch_Widgets ${quorvel_pch_Gui}
  <QtGui/QAccessible> <QtGui/QAction> <QtGui/QKeyEvent> <QtGui/QMouseEvent>
  <QtWidgets/QAbstractItemView> <QtWidgets/QAccessibleWidget> <QtWidgets/QApplication>
  <QtWidgets/QComboBox> <QtWidgets/QLabel> <QtWidgets/QMenu> <QtWidgets/QMenuBar>
  <QtWidgets/QPushButton> <QtWidgets/QStyle> <QtWidgets/QWidget>)

# Qt Test's headers, for the tests' folders (see tests/CMakeLists.txt).
set(quorvel_pch_Test <QtTest/QSignalSpy> <QtTest/QTest>)

function(quorvel_precompile_qt module)
  if(NOT QUORVEL_PRECOMPILE_HEADERS)
    return()
  endif()
  if(NOT DEFINED quorvel_pch_${module})
    message(FATAL_ERROR "quorvel_precompile_qt: no precompiled headers for Qt module ${module}")
  endif()
  set(host quorvel_pch_${module})
  if(QUORVEL_UNOPTIMISED)
    set(host ${host}_O0)
  endif()
  if(NOT TARGET ${host})
    set(source ${CMAKE_BINARY_DIR}/${host}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Qt's ${module} headers are precompiled with this file.\n")
    add_library(${host} OBJECT ${source})
    set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${host} PRIVATE Qt6::${module})
    set(headers ${quorvel_pch_${module}})
    if(QUORVEL_UNOPTIMISED)
      target_compile_options(${host} PRIVATE -O0)
      target_link_libraries(${host} PRIVATE Qt6::Test)
      list(APPEND headers ${quorvel_pch_Test})
    endif()
    target_precompile_headers(${host} PRIVATE ${headers})
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${host})
    if(QUORVEL_UNOPTIMISED)
      target_link_libraries(${target} PRIVATE Qt6::Test)
      # A test includes its own moc output, which leaves the file that
      # gathers the target's others empty, or nearly: loading the
      # precompiled headers would take it longer than compiling it.
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
