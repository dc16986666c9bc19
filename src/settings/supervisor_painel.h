#pragma once
// The supervisor's console: the settings screen of every module and a few
// registers one click away, the recorded errors and the session log with
// their filters, lock release, session reset, error purge and the printed
// error list.
#include "ui/tela.h"

#include <QVector>

class QBoxLayout;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korv {

class FlexGrid;
class MaskEdBox;
class TabStrip;

class SIS_FRMSUPERVISOR : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMSUPERVISOR();

    // Top row.
    QPushButton *BTCANCELAR, *BTALTERAR, *BTSALVAR, *BTFECHARLOG, *BTIMPRIMIR, *BTAJUDA, *BTSAIR;
    TabStrip *TABGERAL;
    QLabel *LBLSELECAO_;
    // Launcher buttons, by control name.
    QPushButton *botao(const QString &nome) const;

    // Console (tab "Suporte Sistema").
    QPushButton *BTERRO, *BTCORRECAO, *BTLOGADO, *BTLIBERARXML, *BTLIBERARFISCAL, *BTLIBERARPRNF, *BTFECHAR,
        *BTDELETAR, *BTRESET, *BTPESQUISAR, *BTAPAGADOR;
    QPushButton *LBLMMODKORVANDE, *LBLMFORMULARIOKORVA, *LBLMUSSUARIO;
    QLabel *LBLOPERACAO, *LBLMENSAGEM, *LBLITG;
    FlexGrid *GRIDERRO;
    QComboBox *CMBCONSUTA, *CMBORDENAR, *CMBSTATUS, *CMBUSUARIO, *CMBCOMPUTADOR, *CMBMODULOKORVANDE, *CMBFORMULARIO,
        *CMBTIPOLOG;
    MaskEdBox *MSKDATAEMISSAO;
    QLineEdit *TXTCODIGOERRO;
    QGroupBox *FRAPESQUISA_ERROS, *FRAPESQUISA_LOG;
    QRadioButton *OPTABERTO, *OPTFECHADO, *OPTTODOS;
    // Hidden filter codes.
    QString LBLCODUSUARIO, LBLCODCMS, LBLCODCFS;
    // Key of the printed list and its page counter.
    QString CHAVE_RELATORIO;
    qint16 CONTADOR_PAGINA = 0;

    // Console.
    void CARREGAR_FILTROS();
    void BTERRO_Click();
    void BTCORRECAO_Click();
    void BTLOGADO_Click();
    void BTPESQUISAR_Click();
    void CMBCONSUTA_Click();
    void CMBMODULOKORVANDE_Click();
    void CMBFORMULARIO_Click();
    void CMBUSUARIO_Click();
    void LBLMMODKORVANDE_Click();
    void LBLMFORMULARIOKORVA_Click();
    void LBLMUSSUARIO_Click();
    void BTAPAGADOR_Click();
    void GRIDERRO_Click();
    void CARREGAR_GRIDLOG();
    void CARREGAR_GRIDERRO();
    void CARREGAR_GRIDERRO_DETALHADO();
    // Releases, reset, purge.
    void BTFECHARLOG_Click();
    void BTLIBERARFISCAL_Click();
    void BTLIBERARPRNF_Click();
    void BTLIBERARXML_Click();
    void BTRESET_Click();
    void BTDELETAR_Click();
    void BTFECHAR_Click();
    // Printing.
    void BTIMPRIMIR_Click();
    void IDENTIFICAR_RELATORIO();
    void RELATORIO_PDCIAFISCALSAIDA_RSNF();
    // Shell.
    void BTAJUDA_Click();
    void BTSAIR_Click();

    // User code of each session-log row (row 1 onwards) of the grid.
    QVector<qint32> usuariosDasLinhas;
    // User code of the session-log row last clicked (0: none), the one whose
    // kind `BTFECHARLOG` releases whatever list shows by then.
    qint32 usuarioDaLinhaClicada = 0;
    // The module name the module code was taken from: a box left with
    // another text (typed over or emptied) looks its own code up.
    QString moduloDoCodigo;

protected:
    int numeroFormulario() const override { return 113; }
    QString localDe(const QString &rotina) const override;
    // Its identity without the operations combo, which it does not show.
    void identificar() override;

private:
    void Form_Load();
    // Its lists are the console's filters.
    void CARREGAR_COMBO() override { CARREGAR_FILTROS(); }
    void CARREGAR_FORMULARIO();
    void AJUSTAR_GRIDLOG();
    void AJUSTAR_GRIDERRO(bool detalhado);
    void carregarErros(bool detalhado);
    void mostrarModo(const QString &operacao, const QString &mensagem, bool erros);
    bool lerDataEmissao(QString &dataSql);
    void liberar(const char *codigo, const char *rotina, const char *tipo, const char *pergunta);
    void montarConsole(QWidget *aba);
    // The console's frames: the mode buttons with the reset, the common
    // filters, and the filters of the error and of the log lists.
    void montarQuadroModos(QWidget *aba, QBoxLayout *h);
    void montarQuadroFiltros(QFrame *quadro, QBoxLayout *v);
    void montarQuadroPesquisaErros(QFrame *quadro);
    void montarQuadroPesquisaLog(QFrame *quadro);
    void montarLancadores();
    QHash<QString, QPushButton *> m_botoes;
};

}  // namespace korv
