#pragma once
// The frame that every geography screen shares (countries, states, cities,
// neighbourhoods): the operation frame with the catalogue's operations, the
// information frame of the start mode, the search frame with its result
// grid, the record frame, the buttons, the error codes of each routine and
// the print routine that copies the result grid into the print buffer.
#include "platform/flexgrid.h"
#include "ui/tela.h"

#include <QHash>
#include <QVector>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace korv {

class FlexGrid;
class PainelPesquisa;
class RotuloClicavel;
enum class Alinhamento;

// Error location and recorded name of a routine.
struct CodigoRotina {
    const char *local;
    const char *nome;
};

// One column of the result grid.
using ColunaGeo = ColunaGrade;

// Messages and texts shared by the family.
inline const char *const GEO_SEM_RESULTADO = "NÃO FOI SELECIONADO NEHUM REGISTRO,ATRAVES DESTA PESQUISA";
inline const char *const GEO_AJUDA_GRID = "SELECIONE UM ITEM ,DANDO UM DUPLO CLICK NA LINHA DA GRID SELECIONADA";
inline const char *const GEO_TODOS = "TODOS";

class QuadroGeografia : public TelaCiclo {
    Q_OBJECT
public:
    // `cfs`: the screen's form number; `codigos`: the error code of every
    // routine of the screen, by routine.
    QuadroGeografia(int cfs, const QHash<QString, CodigoRotina> &codigos, const QString &rotuloPesquisa);

    // Hidden region code of the search (and of the record shown).
    QString LBLcRegiao;

    // The print routine: asks, then copies the result grid into the
    // print buffer of the user (GRAVAR_IMPRSIS).
    void IMPRESSAO();

    // Controls of the frame.
    QGroupBox *FRAOPCAO, *FRAINFO, *FRACONSULTAR, *FRADADOS;
    QLabel *LBLSELECAO_ROTULO;  // heading of the operation frame (LBLSELECAO)
    QLabel *LBLAJUDA, *LBLMSGINFO, *LBLNOTAINFO;
    PainelPesquisa *FRAGRID;
    RotuloClicavel *LBLMNOMEPRODUTO;
    FlexGrid *GRIDDADOS;
    QPushButton *BTSAIR, *BTCancel, *BTPESQUISAR, *BtImp, *BTAJUDA;

    // Rows listed by the last search (the grid's row counter).
    qint32 QTDE_ITENS = 0;

    // The search panel's handlers, public so that tests drive them.
    void LBLMNOMEPRODUTO_Click();
    void LBLLIMPARPESQUISA_Click();

    QString localDaRotina(const QString &nome) const override {
        const auto it = m_codigos.constFind(nome);
        return it == m_codigos.constEnd() ? QString() : QString::fromUtf8(it.value().local);
    }

protected:
    int numeroFormulario() const override { return m_cfs; }
    // Every routine runs under its own error code; so does the start as a
    // whole, its steps each under their own.
    QString localDe(const QString &nome) const override;
    QString nomeRecordado(const QString &nome) const override;
    // The procedure read from the form number and shown above the
    // operations, none of which is chosen yet.
    void identificar() override;

    // Empties the grid and lays out its four columns.
    void ajustarGrid(const QVector<ColunaGeo> &colunas);
    // Fills the grid from a query whose first four columns are the grid's
    // cells, in one pass; returns the rows listed. With no row: the count is
    // hidden and, when asked, the no-result message is shown.
    qint32 encherGrid(QSqlQuery &q, bool mensagemSemLinha);
    // The picked row's key (column 0), or empty when no data row is current.
    QString chaveDaLinha() const;
    // Shows only the given buttons (the help button stays as it is).
    void mostrarSo(std::initializer_list<QPushButton *> botoes);
    // Hides every frame but the operation frame.
    void esconderQuadros();
    // The region chosen in a region combo as the search's code: "TODOS" (or
    // an empty choice) is no region condition; a name that no region has is
    // "0".
    static QString codigoRegiao(const QString &nomeEscolhido, const QString &tabela, const QString &colunaNome,
                                const QString &colunaCodigo);

    QVBoxLayout *m_corpo;  // the screen's frames, top to bottom
    QHBoxLayout *m_linhaOperacao;  // the operation combo, and what stands beside it

    // At its first showing the window takes the room of its largest frame,
    // so that no search or record shown later grows it and moves its
    // buttons.
    void showEvent(QShowEvent *e) override;
    // Every text the help label shows, one at a time: the label keeps the
    // height of the longest, so a new help text does not move the controls.
    QStringList textosAjuda;
    // Controls that only the search shows, beside the search frame (a
    // search-kind combo, filters): the first showing measures the search
    // with them.
    QList<QWidget *> vistosNaPesquisa;
    // A screen whose window has a fixed size keeps it: its frames share that
    // room and it is not measured.
    QSize tamanhoFixo;

private:
    void GRAVAR_IMPRSIS();
    int m_cfs;
    QHash<QString, CodigoRotina> m_codigos;
    bool m_medida = false;
};

}  // namespace korv
