#pragma once

class GameWindow;
class Program;

// Makes the window of game 1..10. A game not yet built gets the frame alone.
GameWindow* createGameWindow(int gameNumber, Program& program);
