#pragma once
// The filter fields of a report screen as data: a combo box whose list
// holds the names of a reference table, a code label that keeps the code of
// the chosen name, a caption, and the frame of the screen they stand in.
// Picking a name looks it up and writes its code. A name no longer in its
// table gives the code "0", which still filters, so the listing comes out
// empty rather than unfiltered while the combo shows the name; a field
// marked so empties its label instead. A list filled again empties the
// codes of its field, unless the panel keeps them. The codes are plain values of the panel; a code label
// shown on the screen mirrors its value beside the combo.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace korv {

class RotuloClicavel;
class TelaRelatorio;

// One field of the family.
struct CampoFiltro {
    // A combo box (the family's field), or what else stands in the frame's
    // rows: a typed box, a check box, a button, or a frame of its own.
    enum class Tipo { Combo, Caixa, Marca, Botao, Quadro };
    Tipo tipo = Tipo::Combo;
    QString combo;            // the control (for Quadro: the inner frame)
    QString legenda;          // its caption ("" none)
    QString nomeLegenda;      // its caption label's name ("" LBLM and the control's name after CMB)
    QString quadro;           // the frame it stands in
    QString tabela, colunaNome, colunaCodigo;  // lookup; "" no lookup
    QString rotulo;           // its code label ("" none)
    bool rotuloVisivel = false;   // the code label is shown beside the combo
    bool atualiza = true;     // a pick asks for a new search
    bool soEscolha = false;   // takes no typing: its text only comes from its list
    // How the list is filled when the report mode is entered.
    enum class Lista { Tabela, SimNao, Itens, Nenhuma };
    Lista lista = Lista::Tabela;
    QStringList itens;        // Lista::Itens
    QString textoInicial;     // the text set after the fill ("" none)
    bool clicaAposEncher = false;  // the pick handler runs on the starting text
    bool buscaPropria = false;     // the member looks the name up itself
    bool mesmoVazio = false;       // an empty text is looked up too
    bool naoAchadoVazio = false;   // a name not found empties the code label ("0" otherwise)
};

// A list field over a lookup table, as the filter tables write their rows:
// the control, caption, frame, table, name and code columns and code label.
CampoFiltro campoLista(const char *combo, const char *legenda, const char *quadro, const char *tabela,
                       const char *nome, const char *codigo, const char *rotulo, bool rotuloVisivel);

class PainelCampos : public QObject {
    Q_OBJECT
public:
    PainelCampos(TelaRelatorio &tela, const QVector<CampoFiltro> &campos, QObject *pai = nullptr);

    const QVector<CampoFiltro> &campos() const { return m_campos; }
    QComboBox *combo(const QString &nome) const { return m_combos.value(nome); }
    RotuloClicavel *legenda(const QString &combo) const { return m_legendas.value(combo); }
    // A control of another kind (typed box, check box, button, inner frame).
    template <class W>
    W *controle(const QString &nome) const {
        return qobject_cast<W *>(m_outros.value(nome));
    }
    QLabel *rotuloVisivel(const QString &rotulo) const { return m_visiveis.value(rotulo); }

    // The code labels.
    QString codigo(const QString &rotulo) const { return m_codigos.value(rotulo); }
    void setCodigo(const QString &rotulo, const QString &valor);
    const QHash<QString, QString> &codigos() const { return m_codigos; }

    // Fills every list of the table, clears the codes of the refilled
    // lists and sets the starting texts (running the pick of those marked).
    void encherListas();
    // The generic pick of a field: an empty text does nothing (unless the
    // field looks it up too); the name is looked up; its code is written
    // ("0" when not found, see codigoAchado); a field marked so asks for a
    // new search.
    void escolher(const QString &combo);
    // What a lookup of the field's name leaves in its code label: the code
    // found, or "0" (the empty text for a field marked naoAchadoVazio).
    QString codigoAchado(const QString &combo, const std::optional<QString> &achado) const;

    // Placing a row (caption, widget, code label) in a frame of the screen.
    QGridLayout *grade(const QString &quadro);
    void colocar(const QString &quadro, QWidget *legenda, QWidget *w, QWidget *rotulo = nullptr);
    void colocarLargo(const QString &quadro, QWidget *w);
    // Shows or hides a combo with its caption and its code label.
    void mostrarNivel(const QString &combo, bool visivel);

    // A list filled again empties the code of its field (off: the code stays
    // in force although the list shows no choice).
    bool encherLimpaCodigos = true;

    // Runs after the generic pick of a field, by combo name (members' own steps).
    std::function<void(const QString &combo)> aposEscolha;

protected:
    TelaRelatorio &m_tela;

private:
    QVector<CampoFiltro> m_campos;
    QHash<QString, QComboBox *> m_combos;
    QHash<QString, RotuloClicavel *> m_legendas;
    QHash<QString, QWidget *> m_outros;
    QHash<QString, QLabel *> m_visiveis;
    QHash<QString, QString> m_codigos;
    QHash<QString, QGridLayout *> m_grades;
    const CampoFiltro *campo(const QString &combo) const;
};


}  // namespace korv
