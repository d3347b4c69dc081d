  #include	<practice/Window1.h>
